% =====================================================================
% SINTAGMA NOMINAL (SN)
%
% sn_simples(Arvore, Concordancia, Funcao): um SN sem coordenação (a
% coordenação, sn//3, está com as outras no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa): os traços do SN, que o
%       sujeito passa ao verbo.
%   Funcao: sujeito | objeto | predicativo | termo(Preposicao), o lugar
%       do SN na oração; decide que pronomes cabem ("eu" é sujeito,
%       "mim" vem depois de preposição) e onde cabe um nome sem
%       determinante.
%
% Um SN comum é plano: determinantes, um adjetivo anteposto, o nome, um
% SADJ e um SP com "de", todos filhos do SN; determinantes e adjetivos
% concordam com o nome em gênero e número.
% Esta parte é a estrutura do SN; as peças que não dependem dela (o
% nome, os determinantes, os nomes próprios, os pronomes) estão em
% sn_comum.pl.
%
%   sn(det(D), adj(A), n(N), sadj(...), sp(...))   sn(pro(P))
%
%   "a casa do meu pai"  -> sn,[det,[a] n,[casa] sp,[p,[de] sn,[det,[o] det,[meu] n,[pai]]]]
%   "ele bebe água"      -> sn,[pro,[ele]] ... sn,[n,[água]]
% =====================================================================

sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    determinantes(Determinantes, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois),
      \+ aposto_lido_como_adjetivo(Determinantes, Depois) },
    nome_aposto(Determinantes, Nome, Aposto0),
    { maplist(sn_do_aposto, Aposto0, Aposto) },
    complemento_nominal(Complemento),
    relativa(Relativa, c(Genero, Numero, 3)),
    { grupo_de_determinantes(Determinantes, Grupo),
      append([Grupo, Antes, [Nome|Depois], Aposto, Complemento, Relativa], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([Determinante|Determinantes], Genero, Numero),
    { Determinante = det(Primeiro), \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    complemento_nominal(Complemento),
    { grupo_de_determinantes([Determinante|Determinantes], Grupo),
      append([Grupo, [Nome|Depois], Complemento], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    artigo_do_nome_proprio(Artigo, Genero, Numero),
    nome_proprio(Nome, Genero, Numero),
    { append(Artigo, [Nome], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(sn(pro(Forma)), c(Genero, Numero, Pessoa), Funcao) -->
    [Forma],
    { palavra(Forma, _, pro, t(Genero, Numero, Pessoa0, Caso)),
      caso_permitido(Caso, Funcao),
      terceira_por_omissao(Pessoa0, Pessoa) }.

sn_do_aposto(Nome, sn(Nome)).

complemento_nominal([]) -->
    [].
complemento_nominal([SP]) -->
    sp_do_nome(SP).
