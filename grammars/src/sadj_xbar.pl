% =====================================================================
% SINTAGMA ADJETIVAL (SADJ) EM X-BARRA
%
% sadj_simples(Arvore, Genero, Numero): o adjetivo projeta um nível
% intermediário, adj_bar, que reúne o adjetivo e o seu complemento (um
% SP com a preposição que o adjetivo rege); o advérbio de grau fica fora
% dele, como especificador do SADJ. O SADJ concorda em gênero e número
% com o nome ou com o sujeito de que se predica. (sadj//3, com
% coordenação, está no fim; o adjetivo e a comparação, em
% sadj_comum.pl.)
%
%   sadj -> (advérbio de grau) adj_bar        adj_bar -> adj (sp)
%
%   "ela é inteligente"
%       -> sv,[vl,[é] sadj,[adj_bar,[adj,[inteligente]]]]
%   "um menino muito alto"
%       -> sn,[det,[um] n,[menino] sadj,[adv,[muito] adj_bar,[adj,[alto]]]]
%   "o copo está cheio de água"
%       -> sv,[vl,[está] sadj,[adj_bar,[adj,[cheio] sp,[p,[de] sn,[n,[água]]]]]]
% =====================================================================

sadj_simples(SADJ, Genero, Numero) -->
    modificador_de_grau(Grau),
    adj_bar(Barra, Adjetivo, Genero, Numero),
    segundo_termo(Grau, Adjetivo, Comparacao),
    { append([Grau, [Barra], Comparacao], Filhas),
      SADJ =.. [sadj|Filhas] }.

adj_bar(Barra, Adjetivo, Genero, Numero) -->
    adjetivo(Adjetivo, _, Genero, Numero),
    complemento_do_adjetivo(Adjetivo, Complemento),
    { Barra =.. [adj_bar, Adjetivo|Complemento] }.

% ---------------------------------------------------------------------
% Complemento do adjetivo: um SP com a preposição que o adjetivo rege
% ("cheio de", "feliz com", "interessado em", "igual a"). Logo depois de
% um desses adjetivos, um SP com essa preposição é sempre o seu
% complemento, não um adjunto do verbo.
%
%   "ela está feliz com o resultado"
%       -> sadj,[adj_bar,[adj,[feliz] sp,[p,[com] sn,[det,[o] n,[resultado]]]]]
%   "o livro é fácil de ler"
%       -> sadj,[adj_bar,[adj,[fácil] sp,[p,[de] sv,[v,[ler]]]]]
%
% Um particípio tem duas leituras de adjetivo ("cansado": lema cansado e
% lema cansar); basta uma delas reger a preposição.
% ---------------------------------------------------------------------

complemento_do_adjetivo(adj(Forma), [SP]) -->
    { preposicao_regida(Forma, Preposicao) },
    sp(SP, Preposicao).
complemento_do_adjetivo(adj(Forma), []) -->
    \+ complemento_seguinte(Forma).

complemento_seguinte(Forma) -->
    preposicao_do_sp(_, Preposicao),
    { preposicao_regida(Forma, Preposicao) }.

preposicao_regida(Forma, Preposicao) :-
    distinct(Preposicao, ( palavra(Forma, Lema, adj, _),
                           rege(Lema, Preposicao) )).

% rege(Adjetivo, Preposicao)
rege(Lema, de) :-
    memberchk(Lema, [cheio, repleto, vazio, capaz, incapaz, cansado, farto,
                     orgulhoso, ciente, consciente, livre, digno, diferente,
                     dependente, fácil, difícil, próximo, carente, morto]).
rege(Lema, com) :-
    memberchk(Lema, [feliz, contente, satisfeito, preocupado, parecido,
                     acostumado, casado, zangado, bravo, irritado,
                     chateado, furioso, triste]).
rege(Lema, em) :-
    memberchk(Lema, [interessado, bom, ruim, ótimo, péssimo, fraco,
                     forte]).
rege(Lema, a) :-
    memberchk(Lema, [igual, semelhante, fiel, alérgico, contrário]).
rege(Lema, por) :-
    memberchk(Lema, [apaixonado, louco, responsável, ansioso, grato]).
rege(Lema, para) :-
    memberchk(Lema, [pronto, útil, necessário, importante]).

% ---------------------------------------------------------------------
% Adjetivos no sintagma nominal, como na base. Antes do nome vem, no
% máximo, um dos adjetivos que a língua costuma antepor (bom, grande,
% pequeno, velho, novo, belo...), sem SADJ próprio; depois do nome, no
% máximo um SADJ.
%
%   "o pequeno gato preto"
%       -> sn,[det,[o] adj,[pequeno] n,[gato] sadj,[adj_bar,[adj,[preto]]]]
%   "um copo cheio de água"
%       -> sn,[det,[um] n,[copo] sadj,[adj_bar,[adj,[cheio] sp,[p,[de] sn,[n,[água]]]]]]
% ---------------------------------------------------------------------

adjetivos_antepostos([], _, _) -->
    [].
adjetivos_antepostos([Adjetivo], Genero, Numero) -->
    adjetivo_antes_do_nome(Adjetivo, Genero, Numero).
adjetivos_antepostos([SADJ], Genero, Numero) -->
    antepostos_coordenados(SADJ, Genero, Numero).

adjetivos_pospostos([], _, _) -->
    [].
adjetivos_pospostos([SADJ|Outros], Genero, Numero) -->
    sadj_depois_do_nome(SADJ, Genero, Numero),
    adjetivos_seguintes(2, Outros, Genero, Numero),
    { primeiro_da_serie(SADJ, Outros) }.
